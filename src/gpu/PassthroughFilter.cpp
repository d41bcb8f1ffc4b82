/*
 * Implicit sharing makes returning the picture cheap; a later write detaches.
 */
#include "gpu/PassthroughFilter.h"

QImage PassthroughFilter::apply(const QImage& image)
{
    return image;
}

const char* PassthroughFilter::name() const
{
    return "Passthrough";
}
