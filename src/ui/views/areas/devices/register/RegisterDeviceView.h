#pragma once

#include "ui/models/FormField.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"

/// Registers one device with a Smart Energy coordinator, by its EUI-64 address and key.
class RegisterDeviceView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *mac MEMBER m_mac CONSTANT)
    Q_PROPERTY(FormField *key MEMBER m_key CONSTANT)
    Q_PROPERTY(bool lookupOffered READ isLookupOffered NOTIFY lookupOfferedChanged)

public:
    /// `registered` holds the addresses that the coordinator's table lists.
    RegisterDeviceView(quint32 coordinator, const QStringList &registered);

    /// The installer's code has been typed into the key field.
    bool isLookupOffered() const { return m_lookupOffered; }
    /// Fills in the key that the settings hold for the address, if they hold one.
    Q_INVOKABLE void lookUp();

    bool isChanged() const override;
    void save() override;

signals:
    void lookupOfferedChanged();

private:
    void onKeyEdited();
    bool validData() const;
    void send();
    void onRegisterDevicesChanged(bool registered);
    void onUnanswered(const QString &mac);

    quint32 m_coordinator;
    QStringList m_registered;
    FormField *const m_mac = new FormField(this);
    FormField *const m_key = new FormField(this);
    bool m_lookupOffered = false;
    AwaitedAnswer m_answer;
};
