// Every test executable runs its windows in one QApplication on the offscreen
// platform, with the recording fake in place of the platform services.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/fake_services.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    zorva::test::installFakeServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
