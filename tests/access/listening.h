#pragma once
// Assistive technology listening in process: accessibility switched on and every event it would
// hear kept, with what the object it concerns said at that moment. Qt's own test helpers are
// internal; this installs its own update handler and puts back what was there. Only a bridge to
// a screen reader switches accessibility on, through the platform layer: so does this.
#include <QAccessible>
#include <QString>

#ifdef ORBELIA_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

#include <vector>

namespace listening {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;
    QString description;
    QString value;
    bool focused;
};

class Listening {
public:
    Listening()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&Listening::handle);
        setActive(true);
    }
    ~Listening()
    {
        setActive(false);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    // Whether accessibility could be switched on here.
    static bool possible()
    {
#ifdef ORBELIA_QPA_ACCESSIBILITY
        return platform() != nullptr;
#else
        return false;
#endif
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    const std::vector<Heard>& heard() const { return m_heard; }
    void clear() { m_heard.clear(); }
    // The events of one type, in the order they came.
    std::vector<Heard> of(QAccessible::Event type) const
    {
        std::vector<Heard> out;
        for (const Heard& h : m_heard)
            if (h.type == type)
                out.push_back(h);
        return out;
    }

private:
#ifdef ORBELIA_QPA_ACCESSIBILITY
    static QPlatformAccessibility* platform()
    {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
#endif
    static void setActive([[maybe_unused]] bool on)
    {
#ifdef ORBELIA_QPA_ACCESSIBILITY
        if (QPlatformAccessibility* p = platform())
            p->setActive(on);
#endif
    }
    static void handle(QAccessibleEvent* event)
    {
        if (!s_current)
            return;
        Heard h{event->type(), event->object(), event->child(), {}, {}, {}, false};
        if (QAccessibleInterface* iface = event->accessibleInterface()) {
            h.name = iface->text(QAccessible::Name);
            h.description = iface->text(QAccessible::Description);
            h.value = iface->text(QAccessible::Value);
            h.focused = iface->state().focused;
        }
        s_current->m_heard.push_back(h);
    }

    inline static Listening* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    std::vector<Heard> m_heard;
};

} // namespace listening
