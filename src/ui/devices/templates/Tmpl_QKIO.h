#pragma once

#include "ui/devices/templates/PagedControl.h"
#include "ui/devices/templates/io/IOList.h"
#include "ui/devices/templates/io/IOSettingsPage.h"
#include "ui/devices/templates/io/ModuleConfigurationPage.h"
#include "ui/devices/templates/io/RelayGrid.h"

/// The QK I/O module: its inputs and outputs, their settings, its own flags, and the tiles of its rules.
class Tmpl_QKIO : public PagedControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(IOList *list MEMBER m_list CONSTANT)
    Q_PROPERTY(IOSettingsPage *settings MEMBER m_settings CONSTANT)
    Q_PROPERTY(ModuleConfigurationPage *configuration MEMBER m_configuration CONSTANT)
    Q_PROPERTY(RelayGrid *grid MEMBER m_grid CONSTANT)

public:
    Tmpl_QKIO();

    /// The view state that shows the settings of a channel whose row is in `rowState`.
    static QString settingsState(const QString &rowState);

    bool changesMade() const { return m_settings->changesMade(); }
    IOSettingsPage &settingsPage() const { return *m_settings; }

    /// The channel of the settings page. Set it before the control is shown.
    int selected_zone = 0;

protected:
    ControlPage *pageFor(const QString &state) const override;

private:
    QList<IOItem> channels() const;
    IOItem selectedChannel() const;
    void openSettings(const IOItem &item);

    IOList *m_list;
    IOSettingsPage *m_settings;
    ModuleConfigurationPage *m_configuration;
    RelayGrid *m_grid;
};
