/*
 * Runs a helper program and talks to it in lines: commands go to its standard input, and each
 * answer is one number on its standard output. Calls block, so one command is answered before the
 * next is sent. Memory and processor time are read from the system instead, without the program's
 * help.
 */
#include "bench/Child.h"

#include "bench/Measure.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

namespace bench {
namespace {

constexpr int PATIENCE_MS = 120'000;

} // namespace

Child::Child(const QString &program, const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The destructor does not run if this process is killed; the kernel then ends the child.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    require(m_process.waitForStarted(), "Cannot start " + m_process.program());
}

Child::~Child()
{
    m_process.kill();
    m_process.waitForFinished();
}

double Child::hear()
{
    // Output may arrive in pieces, so this waits for a whole line; the time limit applies to each
    // piece.
    while (!m_process.canReadLine())
        require(m_process.waitForReadyRead(PATIENCE_MS), m_process.program() + " does not answer");
    bool isNumber = false;
    const double number = m_process.readLine().trimmed().toDouble(&isNumber);
    require(isNumber, m_process.program() + " told no number");
    return number;
}

double Child::ask(const QByteArray &command)
{
    m_process.write(command + '\n');
    return hear();
}

double Child::residentMebibytes() const
{
    QFile file(QString("/proc/%1/statm").arg(m_process.processId()));
    require(file.open(QIODevice::ReadOnly), "Cannot read " + file.fileName());
    // The second field counts resident pages: 25600 pages of 4096 bytes give 100 MiB.
    const double pages = file.readAll().split(' ').value(1).toDouble();
    require(pages > 0, m_process.program() + " has ended");
    return pages * getpagesize() / (1 << 20);
}

double Child::processorTime() const
{
    clockid_t clock{};
    timespec time{};
    require(clock_getcpuclockid(pid_t(m_process.processId()), &clock) == 0
                && clock_gettime(clock, &time) == 0,
            "Cannot read the processor time of " + m_process.program());
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace bench
