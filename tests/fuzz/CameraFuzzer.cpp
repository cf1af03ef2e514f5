/*
 * Feeds one byte stream to a fresh JpegCutter in blocks of three sizes, the whole input, 1 byte
 * and 7 bytes, and aborts when the resulting pictures differ.
 */
#include "fuzz/Fuzzing.h"
#include "utils/camera/JpegCutter.h"

#include <QByteArrayList>

namespace {

QByteArrayList cut(const QByteArray &stream, qsizetype blockSize)
{
    JpegCutter cutter;
    QByteArrayList pictures;
    // A 10-byte stream in blocks of 7 arrives as 7 and 3 bytes, as mid() stops at the end. An
    // empty one never enters the loop, so its block size of 0 does no harm.
    for (qsizetype at = 0; at < stream.size(); at += blockSize) {
        cutter.append(stream.mid(at, blockSize));
        while (const auto picture = cutter.next())
            pictures.append(*picture);
    }
    return pictures;
}

/// The input is what a camera sends. The same pictures must come out of it however it is split.
class CameraTarget : public FuzzTarget
{
public:
    void feed(const QByteArray &input) override
    {
        const QByteArrayList pictures = cut(input, input.size());
        if (pictures != cut(input, 1) || pictures != cut(input, 7))
            qFatal("The pictures depend on how the stream is split");
        for (const QByteArray &picture : pictures) {
            // A picture keeps its start marker but comes without its end marker, which is added
            // back for the search.
            if (!picture.startsWith("\xFF\xD8") || !input.contains(picture + "\xFF\xD9"))
                qFatal("A picture does not lie between its markers");
        }
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget()
{
    return std::make_unique<CameraTarget>();
}
