/*
 * Declares the page that shows and changes the controller's configuration, with fields that the
 * page owns as QObject children and that QML reaches as constant properties.
 */
#pragma once

#include "ui/devices/templates/HouseCodeField.h"
#include "ui/devices/templates/irrigation/IrrigationPage.h"

/// A QKFlora's flags, each sent as it is switched, its flow meter and its X10 house code.
class FloraSettingsPage : public IrrigationPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(DeviceField *operation MEMBER m_operation CONSTANT)
    Q_PROPERTY(DeviceField *rain MEMBER m_rain CONSTANT)
    Q_PROPERTY(DeviceField *valveBx MEMBER m_valveBx CONSTANT)
    Q_PROPERTY(DeviceField *meterBx MEMBER m_meterBx CONSTANT)
    Q_PROPERTY(DeviceField *meter MEMBER m_meter CONSTANT)
    Q_PROPERTY(HouseCodeField *house MEMBER m_house CONSTANT)

public:
    explicit FloraSettingsPage(Tmpl_ComponentTemplate &control);

    Q_INVOKABLE void resetMeter();

    void redraw() override;

protected:
    void entered() override;
    void giveUp() override;

private:
    // Found by parentage, so any DeviceField created with the page as parent is cleared, waited
    // for and given up with the rest. One that redraw() never fills would keep the wait from
    // ending.
    QList<DeviceField *> fields() const { return findChildren<DeviceField *>(); }
    DeviceField *makeFlag(const char *context);
    void change(const ControlValue &value, const char *readBack);

    // These initializers call makeFlag() before the constructor's body runs, so it must not rely
    // on members declared further down.
    DeviceField *const m_operation = makeFlag(irrigation::INHIBIT);
    DeviceField *const m_rain = makeFlag(irrigation::RAIN);
    DeviceField *const m_valveBx = makeFlag(irrigation::VALVE_BROADCAST);
    DeviceField *const m_meterBx = makeFlag(irrigation::METER_BROADCAST);
    // Made without makeFlag(), so an edit of it would send nothing; resetMeter() is the page's way
    // to change the meter.
    DeviceField *const m_meter = new DeviceField(this);
    HouseCodeField *const m_house = new HouseCodeField(this);
};
