#pragma once
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;

// The small search field that Ctrl+F opens over the map ("Hledat"): typing lists the region
// names that match (see namesearch.h) in the region menu's order; Enter, or a click on a name,
// chooses it, and the region menu's own item for that name runs, exactly as if it had been
// chosen in the menu. Text that matches no name shows "Nic nenalezeno" in place of the list,
// and Enter then chooses nothing. Escape, or a click elsewhere, closes the field; it destroys
// itself on closing.
class RegionSearch : public QFrame {
    Q_OBJECT
public:
    struct Entry {
        QString name;
        QPointer<QAction> item; // the region menu's item for the name
    };
    // `entries` in the region menu's order; a name listed twice is offered once.
    RegionSearch(const std::vector<Entry>& entries, QWidget* parent);

    QLineEdit* Edit1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr; // "Nic nenalezeno"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMatches(const QString& typed);
    void choose(int row);

    std::vector<Entry> m_entries;
    QStringList m_names;
    std::vector<int> m_shown; // the entry of each list line
};
