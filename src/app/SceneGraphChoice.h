#pragma once
// Called once on the GUI thread by main, before the first window; stateless, no owner.

#include <QString>

// Picks Qt Quick's software renderer where OpenGL would only be a software rasteriser. On such machines
// (no GPU, a virtual machine, Xvfb) the OpenGL route draws through llvmpipe: 3.85 cores for an idle
// pairing screen under Xvfb here, against 0.04 with the software renderer, which also repaints only
// what changed.
class SceneGraphChoice {
public:
    // The user's or packager's QT_QUICK_BACKEND / QSG_RHI_BACKEND is always kept.
    static void apply();
    // True for the GL_RENDERER strings of Mesa's software rasterisers (llvmpipe, softpipe, swrast).
    static bool isSoftwareRasteriser(const QString& glRenderer);
};
