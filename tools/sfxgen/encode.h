// Writes float audio as an Ogg Vorbis file at 44 100 Hz.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace sfx {

// Encodes one (mono) or two (stereo) equally long channels with the
// variable-bit-rate quality `quality` (-0.1..1). The Ogg stream serial number
// is fixed so the same samples always give the same bytes. Returns false and
// prints the reason when the file cannot be written.
bool ogg_write(const std::string& path, const std::vector<const Mono*>& channels, float quality);

} // namespace sfx
