#pragma once

#include "platform/Singleton.h"

#include <QSet>
#include <QString>

/// Collects a journey's trace and its secrets, and fails the test if a secret has leaked.
class SecretAudit : public Singleton<SecretAudit>
{
public:
    /// Turns the whole trace on for as long as it lives.
    SecretAudit();
    ~SecretAudit();

    void noteTrace(const QString &line);
    /// Neither it nor its digest may be traced, and it may not be stored in the clear.
    void noteTyped(const QString &secret);
    /// A digest or key, which may be stored but not traced.
    void noteUntraceable(const QString &secret);

    void checkAndForgetTrace();
    void checkFiles(const QString &dataFolder) const;

private:
    bool m_echoed; ///< The trace was on already, so somebody wants to read it.
    QString m_trace;
    QSet<QString> m_typed;
    QSet<QString> m_untraceable;
};
