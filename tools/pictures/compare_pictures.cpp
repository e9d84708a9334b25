// Compares two picture files by what they show, not by their bytes, so the same pictures
// written by another zlib (PNG) or libjpeg still match. Every image in a file counts (an icon
// holds several), by its size and its pixels.
//   compare_pictures MADE COMMITTED
// Exit status 0 when they are the same, 1 when they differ (saying how), 2 when a file cannot
// be read.
//
// PNG and ICO are lossless, so their pixels must be equal. JPEG is lossy, and encoders compute
// and round the DCT differently: the same drawing from another encoder decodes a few levels off
// here and there. So for a JPEG the transparency must be equal, each colour channel may be off
// by at most jpegLargestDifference, and by jpegMeanDifference on average.
// Measured on the veneer: libjpeg-turbo's float DCT instead of its integer one gives up to 3
// levels (0.05 on average); encoding the decoded picture again gives up to 4 (0.15). Real
// changes are far larger: the drawing moved by one pixel gives up to 39 levels, and 1 % brighter
// gives 2.0 on average.

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int jpegLargestDifference = 8;
constexpr double jpegMeanDifference = 0.25;

struct Picture {
    QByteArray format;
    QList<QImage> images;
};

bool read(const char* path, Picture& picture) {
    QImageReader reader(QString::fromLocal8Bit(path));
    picture.format = reader.format();
    do {
        QImage image = reader.read();
        if (image.isNull())
            break;
        picture.images.append(image.convertToFormat(QImage::Format_ARGB32));
    } while (reader.jumpToNextImage());
    if (picture.images.isEmpty()) {
        std::fprintf(stderr, "compare_pictures: cannot read %s: %s\n", path,
                     qPrintable(reader.errorString()));
        return false;
    }
    return true;
}

struct Difference {
    bool sameAlpha = true;
    int largest = 0; // of the red, green and blue channels
    double mean = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            d.sameAlpha = d.sameAlpha && qAlpha(rowA[x]) == qAlpha(rowB[x]);
            for (const int shift : {16, 8, 0}) {
                const int off =
                    std::abs(int((rowA[x] >> shift) & 0xFF) - int((rowB[x] >> shift) & 0xFF));
                d.largest = std::max(d.largest, off);
                sum += off;
            }
        }
    }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_pictures MADE COMMITTED\n");
        return 2;
    }
    Picture made, committed;
    if (!read(argv[1], made) || !read(argv[2], committed))
        return 2;
    if (made.format != committed.format || made.images.size() != committed.images.size()) {
        std::printf("%s: %lld %s images, %s: %lld %s images\n", argv[1],
                    static_cast<long long>(made.images.size()), made.format.constData(), argv[2],
                    static_cast<long long>(committed.images.size()), committed.format.constData());
        return 1;
    }
    const bool lossy = made.format == "jpeg";
    bool same = true;
    for (qsizetype i = 0; i < made.images.size(); ++i) {
        const QImage& a = made.images[i];
        const QImage& b = committed.images[i];
        if (a.size() != b.size()) {
            std::printf("image %lld: %d x %d against %d x %d pixels\n", static_cast<long long>(i),
                        a.width(), a.height(), b.width(), b.height());
            same = false;
            continue;
        }
        const Difference d = difference(a, b);
        const bool close = d.sameAlpha && (lossy ? d.largest <= jpegLargestDifference &&
                                                       d.mean <= jpegMeanDifference
                                                 : d.largest == 0);
        if (!close) {
            std::printf("image %lld (%d x %d): %s, colours differ by up to %d, %.3f on average\n",
                        static_cast<long long>(i), a.width(), a.height(),
                        d.sameAlpha ? "same transparency" : "other transparency", d.largest,
                        d.mean);
            same = false;
        }
    }
    return same ? 0 : 1;
}
