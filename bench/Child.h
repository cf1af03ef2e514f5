#pragma once

#include <QProcess>

namespace bench {

/// One of the benchmark's programs, running for as long as this object lives.
class Child
{
public:
    explicit Child(const QString &program, const QStringList &arguments = {});
    ~Child();

    /// Blocks until the program has told its next number.
    double hear();
    double ask(const QByteArray &command);

    double residentMebibytes() const;
    /// The processor time of all its threads so far.
    double processorTime() const;

private:
    QProcess m_process;
};

} // namespace bench
