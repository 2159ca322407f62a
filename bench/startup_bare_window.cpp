// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up bench: a minimal Qt Widgets window of the menu's size with one
// label, that prints one line and quits at its first paint, as the program does with
// LUCHEVED_EXIT_WHEN_SHOWN set.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_shown)
            return;
        m_shown = true;
        std::printf("bare window shown\n");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_shown = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Лучевед")));
    window.resize(989, 567);
    window.show();
    return app.exec();
}
