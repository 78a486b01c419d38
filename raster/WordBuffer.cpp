/*
 * Obtains zeroed words from calloc and turns a refusal into an exception.
 */
#include "raster/WordBuffer.h"

#include "errors/Errors.h"

namespace RasterArea {

TWordBuffer::TWordBuffer(std::size_t Count)
{
    // calloc may answer null for zero bytes, which the check below would take for a refusal.
    if (Count == 0)
        return;
    FWords.reset(static_cast<std::uint64_t*>(std::calloc(Count, sizeof(std::uint64_t))));
    if (!FWords)
        throw RunTime::EOutOfMemory();
}

} // namespace RasterArea
