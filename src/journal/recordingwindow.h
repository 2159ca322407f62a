#pragma once
// What the journal needs of a window whose work it records or whose picture it takes: the window
// itself, the last mark or result it showed (for the strip under a picture) and its one line of
// notice. The program's base window provides it; the journal never needs to know more of a window.

#include <QString>

class QWidget;

namespace lucheved {

class RecordingWindow
{
public:
    virtual QWidget *recordedWidget() = 0;
    virtual QString lastResult() const = 0;
    virtual void setLastResult(const QString &text) = 0;
    virtual void showNotice(const QString &text) = 0;

protected:
    ~RecordingWindow() = default;
};

} // namespace lucheved
