// Every test executable runs its windows in one QApplication on the offscreen
// platform, with the recording fake in place of the platform services.
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace {
// The offscreen platform cannot raise windows; that notice says nothing about
// the program.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QLatin1String("does not support raise()"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    zorva::test::installFakeServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
