#pragma once
// Whether a window's texts stand whole in their widgets, measured in their own fonts on this
// screen (text measures differently at another scale factor): a label at least as wide and high
// as its text asks for, a word-wrapped label as high as its lines at its width, a button or check
// box as large as its caption needs, a list line as high as its font.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace textfit {

inline QString Where(const QWidget& w)
{
    return QStringLiteral("%1 (%2x%3)").arg(w.objectName()).arg(w.width()).arg(w.height());
}

inline QString Needs(QSize need) { return QStringLiteral("needs %1x%2").arg(need.width()).arg(need.height()); }

// Every text of `window` that its widget cuts, one line each. Widgets wholly below `shownHeight`
// are not shown (a card leaves rows there), and neither are hidden ones.
inline QStringList CutTexts(const QWidget& window, int shownHeight = -1)
{
    QStringList cut;
    const int height = shownHeight < 0 ? window.height() : shownHeight;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->mapTo(&window, QPoint(0, 0)).y() >= height)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().trimmed().isEmpty())
                continue;
            const QSize need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
            if (need.width() > label->width() || need.height() > label->height())
                cut << QStringLiteral("\"%1\" in %2 %3").arg(label->text(), Where(*label), Needs(need));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            const QSize need = button->sizeHint();
            if (need.width() > button->width() || need.height() > button->height())
                cut << QStringLiteral("\"%1\" in %2 %3").arg(button->text(), Where(*button), Needs(need));
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            const QFontMetrics metrics(list->font());
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem* item = list->item(i);
                const QRect line = list->visualItemRect(item);
                const QSize need(metrics.horizontalAdvance(item->text()), metrics.height());
                if (need.width() > line.width() || need.height() > line.height())
                    cut << QStringLiteral("line \"%1\" of %2, %3x%4, %5")
                               .arg(item->text(), Where(*list))
                               .arg(line.width())
                               .arg(line.height())
                               .arg(Needs(need));
            }
        }
    }
    return cut;
}

} // namespace textfit
