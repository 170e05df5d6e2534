#pragma once

#include <QByteArray>

#include <array>
#include <memory>
#include <streambuf>

struct z_stream_s;

/// Raw deflate, inflated only as far as it is read. A reader that refuses what it has read so far costs no more than
/// that, however far the rest would inflate.
class InflatingBuffer final : public std::streambuf {
public:
    /// Past `maxSize` inflated bytes the text ends, as it does where the stream is broken.
    InflatingBuffer(QByteArray compressed, qsizetype maxSize);
    ~InflatingBuffer() override;
    InflatingBuffer(const InflatingBuffer&) = delete;
    InflatingBuffer& operator=(const InflatingBuffer&) = delete;

    /// Whether the text has been read to the end of a whole stream, within the size cap.
    bool IsWhole() const { return _isEnded; }

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t ChunkSize = 16 * 1024;

    QByteArray _compressed;
    std::unique_ptr<z_stream_s> _stream;
    qsizetype _bytesLeft;
    bool _isEnded = false;
    bool _isBroken = false;
    std::array<char, ChunkSize> _chunk{};
};
