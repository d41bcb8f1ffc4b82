#include "app/SceneGraphChoice.h"

#include "base/Logger.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>

bool SceneGraphChoice::isSoftwareRasteriser(const QString& glRenderer)
{
    // "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"; a GPU driver built with LLVM
    // ("AMD Radeon ... LLVM 15.0.6") is not one.
    static const QRegularExpression software(QStringLiteral(R"(\b(llvmpipe|softpipe|swrast)\b|software rasteri[sz]er)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return software.match(glRenderer).hasMatch();
}

void SceneGraphChoice::apply()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return; // these draw in software already
    // Without a render node there is no GPU to draw with. Asking OpenGL would load the software
    // rasteriser, whose LLVM (48 MB) then stays mapped for the life of the process.
    const bool renderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    QString reason;
    if (!renderNode) {
        reason = QStringLiteral("no GPU render node");
    } else {
        QOpenGLContext context;
        QOffscreenSurface surface;
        if (context.create()) {
            surface.setFormat(context.format());
            surface.create();
            if (context.makeCurrent(&surface)) {
                const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
                const QString renderer = text ? QString::fromUtf8(text) : QString();
                context.doneCurrent();
                if (isSoftwareRasteriser(renderer))
                    reason = QStringLiteral("OpenGL is the software rasteriser ") + renderer;
            }
        }
    }
    if (reason.isEmpty())
        return;
    LU_INFO("Drawing the window with Qt Quick's software renderer ({})", reason);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
