#pragma once

#include "ui/devices/coordinators/RadioView.h"

/// The radio of the gateway's Meridel edition: its channel, discovery, query and resets.
class Dev_VelluneMeridelView : public RadioView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(QString channel MEMBER m_channel NOTIFY channelChanged)

public:
    explicit Dev_VelluneMeridelView(const DeviceViewData &data);

    Q_INVOKABLE void discover();
    Q_INVOKABLE void query();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void clearData();

signals:
    void channelChanged();

protected:
    void opened() override;
    Dev_Coordinator *coordinator() const override;

private:
    /// Shortly after the answer, which the strip would hide at once otherwise.
    void showResult(const QString &success);

    QString m_channel = "-";
    Timer m_result;
};
