/*
 * Encodes samples as a WAV file in memory: a 44-byte header, then the data. The put helpers write
 * the lowest byte first, as RIFF requires, whatever the host's byte order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assets {

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr int kBytesPerFrame = kChannels * kBitsPerSample / 8;

void put32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}
void put16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

}  // namespace

QByteArray encodeWav(const std::vector<float>& samples) {
  const auto dataBytes = std::uint32_t(samples.size() * kBytesPerFrame);
  QByteArray out;
  out.reserve(44 + int(dataBytes));
  out.append("RIFF", 4);
  // This size leaves out the first 8 bytes: two samples give 4 data bytes, 40 here and a file of
  // 48.
  put32(out, 36 + dataBytes);
  out.append("WAVE", 4);
  out.append("fmt ", 4);
  put32(out, 16);  // size of the PCM format block
  put16(out, 1);   // PCM
  put16(out, kChannels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * kBytesPerFrame);
  put16(out, kBytesPerFrame);
  put16(out, kBitsPerSample);
  out.append("data", 4);
  put32(out, dataBytes);
  for (const float s : samples) {
    // Clamping comes first, since a larger value would wrap round in 16 bits.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, std::uint16_t(std::int16_t(v)));
  }
  return out;
}

}  // namespace assets
