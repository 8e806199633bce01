// The entry point of the tests that need a QGuiApplication: it lives for the whole run and goes before Qt's statics.
#include "app/Startup.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    trelm::PrepareProcess(true);
    QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
