// A recording stand-in for the platform services: messages, dialogs, print jobs,
// started programs and the end of the program are recorded, and dialog answers
// are queued by the test beforehand.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <set>

#include "common/platform_services.h"

namespace zorva::test {

struct Message {
    QString text;
    QString caption;
};

class FakeServices : public PlatformServices {
public:
    void message(QWidget* parent, const QString& text, const QString& caption) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& startIn) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& startIn) override;
    QString printWindow(QWidget* window, const QString& jobName) override;
    bool startProgram(const QString& path) override;
    void endProgram() override;

    void reset();

    std::vector<Message> messages;
    QStringList messageTexts() const;
    std::deque<std::optional<QString>> openAnswers;   // nullopt = cancelled
    std::deque<std::optional<QString>> saveAnswers;
    QStringList dialogStartIns;
    // One entry per job printed: the window's image at its screen resolution,
    // drawn by the same drawWindowForPrint as on paper, and the job's name.
    std::vector<QImage> printedImages;
    QStringList printJobNames;
    QString printFailure;                 // what printWindow answers, empty = success
    std::set<QString> startablePrograms;  // paths that start
    QStringList startAttempts;
    QStringList started;
    int endProgramCalls = 0;
};

FakeServices& fake();
void installFakeServices();

}  // namespace zorva::test
