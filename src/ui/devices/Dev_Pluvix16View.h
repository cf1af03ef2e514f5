#pragma once

#include "ui/devices/ComponentListView.h"

/// An irrigation controller on three pages: its zones and programs, its program timers, its settings.
class Dev_Pluvix16View : public ComponentListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool hasSettings READ hasSettings CONSTANT)

public:
    explicit Dev_Pluvix16View(const DeviceViewData &data, const QString &title = "Pluvix16");

    bool hasSettings() const;

    Q_INVOKABLE void showTimers();
    Q_INVOKABLE void showSettings();
    /// To the first page, and from there out of the view.
    void back() override;

protected:
    void opened() override;
    bool acceptsDevice() const override;

private:
    void showPage(const QString &state);

    QString m_innerState;
};
