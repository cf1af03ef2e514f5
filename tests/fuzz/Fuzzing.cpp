#include "fuzz/Fuzzing.h"

#include <QCoreApplication>

namespace {

// Never destroyed: libFuzzer leaves through exit(), when Qt can no longer be shut down in order.
QCoreApplication *application = nullptr;
FuzzTarget *target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("no_proxy", "*");
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    application = new QCoreApplication(*argc, *argv);
    target = makeFuzzTarget().release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    target->feed(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
