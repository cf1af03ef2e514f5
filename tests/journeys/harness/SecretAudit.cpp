/*
 * Gathers trace lines and secrets while a journey runs, then searches the trace and the files
 * under a data folder for them. A secret has to be noted before the check that should find it, as
 * a check looks only at what has been collected by then. Checking the trace empties it but keeps
 * the secrets, so they count for later traces too.
 */
#include "journeys/harness/SecretAudit.h"

#include "platform/Digest.h"
#include "platform/Trace.h"
#include "shared/Settings.h"
#include "support/Printers.h"
#include "utils/Files.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

// Anything shorter turns up by chance, as a port or a word.
constexpr int TELLING_LENGTH = 7;

void setTraceEnabled(bool enabled)
{
    const_cast<QLoggingCategory &>(trace()).setEnabled(QtDebugMsg, enabled);
}

} // namespace

SecretAudit::SecretAudit()
    : m_echoed(trace().isDebugEnabled())
{
    setTraceEnabled(true);
}

SecretAudit::~SecretAudit()
{
    setTraceEnabled(m_echoed);
}

void SecretAudit::noteTrace(const QString &line)
{
    m_trace += line + '\n';
    if (m_echoed)
        std::fprintf(stderr, "%s\n", qPrintable(line));
}

void SecretAudit::noteTyped(const QString &secret)
{
    // Typed text lands in both sets but its digest only in the one for the trace, so a stored
    // digest passes `checkFiles`.
    noteUntraceable(secret);
    if (!secret.isEmpty())
        noteUntraceable(sha1Text(secret));
    if (secret.size() >= TELLING_LENGTH)
        m_typed.insert(secret);
}

void SecretAudit::noteUntraceable(const QString &secret)
{
    if (secret.size() >= TELLING_LENGTH)
        m_untraceable.insert(secret);
}

void SecretAudit::checkAndForgetTrace()
{
    for (const QString &secret : m_untraceable) {
        const qsizetype at = m_trace.indexOf(secret);
        // A match at 50 prints the first 250 characters, since `mid` cuts off what lies before the
        // start.
        EXPECT_LT(at, 0) << "The trace holds " << secret << ": " << m_trace.mid(at - 200, 400);
    }
    m_trace.clear();
}

void SecretAudit::checkFiles(const QString &dataFolder) const
{
    for (QDirIterator files(dataFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QByteArray content = readFile(files.next()).value_or("");
        // `fileName` names the file that `next` has just moved to, so this test has to follow the
        // read.
        if (files.fileName() == Settings::FILE_NAME) // The test wrote it, not the app.
            continue;
        for (const QString &secret : m_typed)
            EXPECT_FALSE(content.contains(secret.toUtf8())) << files.fileName() << " holds " << secret;
    }
}
