/*
 * Records every platform-service call made by the program under test, so tests can check it
 * afterwards. File dialogs answer from queues the test fills beforehand, taking the front answer
 * first. printWindow paints the window into an image unless printFailure is set.
 * installFakeServices hands the new object to setServices and keeps a raw pointer to it, so
 * installFakeServices must run before fake() is used.
 */
#include "support/fake_services.h"

#include <QPainter>
#include <QWidget>

#include "common/window_print.h"

namespace zorva::test {

namespace {
FakeServices* g_fake = nullptr;
}

void FakeServices::message(QWidget*, const QString& text, const QString& caption)
{
    messages.push_back({text, caption});
}

std::optional<QString> FakeServices::openFileName(QWidget*, const QString& startIn)
{
    dialogStartIns << startIn;
    // An empty queue answers as a cancelled dialog, and so does a queued nullopt; either way the
    // start folder is still recorded.
    if (openAnswers.empty()) return std::nullopt;
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

std::optional<QString> FakeServices::saveFileName(QWidget*, const QString& startIn)
{
    dialogStartIns << startIn;
    if (saveAnswers.empty()) return std::nullopt;
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

QString FakeServices::printWindow(QWidget* window, const QString& jobName)
{
    // A set printFailure is returned as the error text before any image is drawn, so no image or
    // job name is recorded.
    if (!printFailure.isEmpty()) return printFailure;
    const qreal ratio = window->devicePixelRatio();
    QImage image(window->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawWindowForPrint(window, painter);
    painter.end();
    printedImages.push_back(image);
    printJobNames << jobName;
    return {};
}

bool FakeServices::startProgram(const QString& path)
{
    startAttempts << path;
    // Only paths listed in startablePrograms succeed, but every attempt is logged first, whether
    // it starts or not.
    if (!startablePrograms.count(path)) return false;
    started << path;
    return true;
}

void FakeServices::endProgram() { ++endProgramCalls; }

QStringList FakeServices::messageTexts() const
{
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

// Assigns a fresh object in place, so every queue, record and printFailure is emptied while fake()
// keeps pointing at the same instance.
void FakeServices::reset()
{
    *this = FakeServices();
}

FakeServices& fake() { return *g_fake; }

void installFakeServices()
{
    auto f = std::make_unique<FakeServices>();
    g_fake = f.get();
    setServices(std::move(f));
}

}  // namespace zorva::test
