#pragma once

#include "ui/devices/templates/ControlPage.h"

/// A control whose view states have so little in common that each is a `ControlPage` of its own.
class PagedControl : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Null for a view state that shows nothing.
    virtual ControlPage *pageFor(const QString &state) const = 0;

    void updateState() final;
    void onStateEntered() final { leavePage(); }
    void onRemoved() override { leavePage(); }

private:
    void leavePage();

    ControlPage *m_page = nullptr;
};
