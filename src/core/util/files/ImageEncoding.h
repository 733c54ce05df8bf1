#pragma once

#include "engine/async/Observable.h"
#include "engine/render/Bitmap.h"

class Texture;

// Saves pictures as files. A failure is reported as an exception to the crash reporter; the stream ticks all the same.
class IImageEncoding {
public:
    virtual ~IImageEncoding() = default;

    // Without a dot.
    virtual std::string FileExtension() const = 0;
    virtual Observable<> Save(const Texture& texture, const std::string& path) = 0;
    virtual Observable<> SaveScreenshot(const std::string& path) = 0;
};

// An encoder whose screenshots are the lower left width by height pixels of the screen, without alpha.
class ImageEncoding : public IImageEncoding {
public:
    ImageEncoding(int width, int height) : m_size(width, height) {}

    Observable<> Save(const Texture& texture, const std::string& path) override;
    Observable<> SaveScreenshot(const std::string& path) override;

private:
    virtual std::string Encode(const Bitmap& picture) const = 0;

    Vector2Int m_size;
};

class PNGEncoding : public ImageEncoding {
public:
    using ImageEncoding::ImageEncoding;

    std::string FileExtension() const override { return "png"; }

private:
    std::string Encode(const Bitmap& picture) const override { return picture.EncodePng(); }
};

class JPEGEncoding : public ImageEncoding {
public:
    JPEGEncoding(int width, int height, int quality) : ImageEncoding(width, height), m_quality(quality) {}

    std::string FileExtension() const override { return "jpg"; }

private:
    std::string Encode(const Bitmap& picture) const override { return picture.EncodeJpeg(m_quality); }

    int m_quality;
};
