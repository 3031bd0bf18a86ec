#pragma once
// The accessible interfaces of the map: the map widget as a list whose items are its regions.
// Qt asks the factory for the interface of every object it meets; the map widget gets ours
// where its MapAccess lives beside it, every other object Qt's own.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

class MapAccess;
class MapImage;

class MapAccessible : public QAccessibleWidget {
public:
    MapAccessible(MapImage* image, MapAccess* access);
    ~MapAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    MapAccess* access() const { return m_access; }
    // The children made for the map of one generation go once another map opens.
    void forgetStaleChildren() const;

private:
    QPointer<MapAccess> m_access;
    mutable int m_generation = -1;
    mutable std::vector<QAccessible::Id> m_children; // 0 where none is made yet
};

// One region: its name, description, colour (as its value), state and box on the screen; its
// actions are the presses Enter and the Menu key make.
class RegionAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RegionAccessible(MapImage* image, MapAccess* access, int index, int generation);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    int index() const { return m_index; }

private:
    QPointer<MapImage> m_image;
    QPointer<MapAccess> m_access;
    int m_index;
    int m_generation;
};

// Makes Qt ask for the map's own interface; installing it again changes nothing.
void InstallMapAccessible();
