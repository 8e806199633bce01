// The reference of the whole-app benchmarks: a bare Qt Quick window with one label, drawn as the app draws.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication qt(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(R"(
        import QtQuick
        Window {
            width: 405
            height: 877
            visible: true
            Text { anchors.centerIn: parent; text: "Reference" }
        })");
    return QGuiApplication::exec();
}
