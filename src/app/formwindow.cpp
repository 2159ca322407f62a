#include "formwindow.h"

#include "assets/pictures.h"
#include "windowregistry.h"
#include "model/windowtitles.h"

#include <QCloseEvent>
#include <QMetaMethod>
#include <QMouseEvent>

namespace lucheved {

FormWindow::FormWindow(const QString &name, int clientWidth, int clientHeight)
{
    setObjectName(name);
    setWindowTitle(windowTitleOf(name));
    setWindowIcon(QIcon(QPixmap::fromImage(assets::applicationIcon())));
    resize(clientWidth, clientHeight);
    // Smaller than designed, controls ("Выход" among them) would go out of reach.
    setMinimumSize(clientWidth, clientHeight);
    setAttribute(Qt::WA_QuitOnClose, false);
}

ClickableImage *FormWindow::addMarkPicture(const char *name, int x, int y, QWidget *parent)
{
    auto *image = new ClickableImage(parent ? parent : this);
    image->setObjectName(QString::fromLatin1(name));
    image->setImage(assets::markPicture());
    image->move(QPoint(x, y) + (parent ? interiorOrigin(parent) : QPoint(0, 0)));
    image->setCursor(Qt::PointingHandCursor);
    image->setToolTip(QStringLiteral("О программе"));
    connect(image, &ClickableImage::clicked, this, [] { WindowRegistry::get().show(QStringLiteral("Form11")); });
    return image;
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit backgroundClicked();
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

// The close box of the menu quits. Any other window's close box does what a click on its
// background does (back to the menu or to the research window), or hides a window that has no
// such click; and a pupil is never left with the program running and nothing on screen.
void FormWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    auto &registry = WindowRegistry::get();
    if (objectName() == QLatin1String("Form3")) {
        registry.quit();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&FormWindow::backgroundClicked)))
        emit backgroundClicked();
    if (isVisible())
        registry.hide(objectName());
    registry.showMenuIfNothingVisible();
}

} // namespace lucheved
