#pragma once

#include <string_view>

#include "serialization/bytes/ByteArray.h"

/// To and from gzip.
namespace brimvale::CompressionHelper {

ByteArray Compress(std::string_view data);

/// A damaged or unfinished stream throws SerializerError.
ByteArray DeCompress(std::string_view data);

} // namespace brimvale::CompressionHelper
