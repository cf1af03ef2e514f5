/*
 * Joins four irrigation pages in one control, which owns no values of its own here. The view state
 * decides through pageFor which page is in use, while QML reaches all four through constant
 * properties.
 */
#pragma once

#include "ui/devices/templates/PagedControl.h"
#include "ui/devices/templates/irrigation/BudgetEffectPage.h"
#include "ui/devices/templates/irrigation/FloraSettingsPage.h"
#include "ui/devices/templates/irrigation/ProgramTimersPage.h"
#include "ui/devices/templates/irrigation/ZonesPage.h"

/// An irrigation controller of either kind.
class Tmpl_Pluvix16 : public PagedControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(ZonesPage *zones MEMBER m_zones CONSTANT)
    Q_PROPERTY(ProgramTimersPage *timers MEMBER m_timers CONSTANT)
    Q_PROPERTY(FloraSettingsPage *settings MEMBER m_settings CONSTANT)
    Q_PROPERTY(BudgetEffectPage *effect MEMBER m_effect CONSTANT)

protected:
    ControlPage *pageFor(const QString &state) const override;
    void onAdded() override;
    void onRemoved() override;

private:
    // The pages receive this control while it is still being constructed, so a page's constructor
    // must not touch the page members declared after it.
    ZonesPage *const m_zones = new ZonesPage(*this);
    ProgramTimersPage *const m_timers = new ProgramTimersPage(*this);
    FloraSettingsPage *const m_settings = new FloraSettingsPage(*this);
    BudgetEffectPage *const m_effect = new BudgetEffectPage(*this);
};
