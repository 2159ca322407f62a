// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardaccess.h"

#include "model/windowtitles.h"
#include "model/windownames.h"

#include "kit/controls.h"
#include "drawing/drawingsurface.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>

namespace lucheved {

namespace {

// What the drawings and pictures show, for a screen reader: window, control, name, description.
struct PictureWords
{
    QLatin1String window;
    const char *control;
    const char16_t *name;
    const char16_t *description;
};

const PictureWords kPictures[] = {
    {windows::research, "Picture1", u"Опыт", u"Решётка или две щели, лучи от них и экран с картиной полос"},
    {windows::research, "Picture2", u"Цвет длины волны", u"Цвет света выбранной длины волны"},
    {windows::research, "Picture3", u"Верхняя полоса спектра", u"Полоса спектра: щелчок по ней начинает измерение"},
    {windows::research, "Picture4", u"Нижняя полоса спектра", u"Полоса спектра: щелчок по ней начинает измерение"},
    {windows::menu, "Picture1", u"Слайд", u"Слайд, выбранный полосой прокрутки"},
    {windows::spectra, "Picture1", u"Спектры газов", u"Спектры испускания и поглощения выбранных газов"},
    {windows::calculator, "ClientArea", u"Результаты", u"Список вычисленных длин волн"},
    {windows::lab6, "Picture1", u"Спектр со шкалой", u"Сплошной спектр за решёткой и миллиметровая шкала"},
    {windows::lab6, "Picture2", u"Шкала", u"Миллиметровая шкала"},
    {windows::lab4, "Picture1", u"Построение", u"Окружность, граница стекла, нормаль, лучи и катеты"},
    {windows::lab4, "Picture2", u"Спектр", u"Спектр белого света за призмой"},
    {windows::about, "Picture1", u"О программе", u"Рисунок о программе"},
};

const PictureWords *wordsFor(const QString &window, const QString &control)
{
    for (const PictureWords &w : kPictures) {
        if (window == w.window && control == QLatin1String(w.control))
            return &w;
    }
    return nullptr;
}

// Whether a pupil works with the control: it then takes focus by Tab.
bool isWorkedWith(QWidget *c)
{
    if (qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c) || qobject_cast<QPlainTextEdit *>(c)
        || qobject_cast<QScrollBar *>(c))
        return true;
    if (auto *label = qobject_cast<ClickableLabel *>(c))
        return label->hasClickHandler();
    if (auto *image = qobject_cast<ClickableImage *>(c))
        return image->hasClickHandler();
    // A drawing takes focus only when it answers a plain click; one that reads the pressed point
    // (a strip, a scale, a construction) has nothing a key could give it.
    if (auto *surface = qobject_cast<DrawingSurface *>(c))
        return surface->answersClick();
    return false;
}

// The text of the label that names a box: the nearest label on its left in the same row, else the
// nearest one just above it.
QString labelOf(QWidget *window, QWidget *box)
{
    const QRect b(box->mapTo(window, QPoint(0, 0)), box->size());
    QLabel *best = nullptr;
    int bestDistance = 1 << 30;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().trimmed().isEmpty() || label->isHidden())
            continue;
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        int distance = 1 << 30;
        const bool sameRow = l.top() < b.bottom() && l.bottom() > b.top();
        const bool sameColumn = l.left() < b.right() && l.right() > b.left();
        if (sameRow && l.right() <= b.left() + 4 && b.left() - l.right() < 160)
            distance = b.left() - l.right();
        else if (sameColumn && l.bottom() <= b.top() + 4 && b.top() - l.bottom() < 40)
            distance = 1000 + b.top() - l.bottom();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = label;
        }
    }
    return best ? best->text().simplified() : QString();
}

// Left and Right move a focused horizontal scroll bar by one step (Qt's own scroll bar leaves
// them to the window here), Home and End to its ends.
class ScrollBarKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *bar = qobject_cast<QScrollBar *>(watched);
        if (!bar || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Left:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Right:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Home:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            return true;
        case Qt::Key_End:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            return true;
        default:
            return false;
        }
    }
};

QPoint placeIn(QWidget *window, QWidget *c)
{
    // A control inside a frame is read where the frame is, then within it.
    return c->mapTo(window, QPoint(0, 0));
}

} // namespace

QList<QWidget *> tabOrderOf(QWidget *window)
{
    QList<QWidget *> list;
    auto *first = window->property("firstInTabOrder").value<QWidget *>();
    if (!first)
        return list;
    QWidget *w = first;
    do {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            list << w;
        w = w->nextInFocusChain();
    } while (w && w != first);
    return list;
}

void prepareKeyboardAndReader(QWidget *window)
{
    const QString windowName = window->objectName();
    QList<QWidget *> controls;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (c->objectName().isEmpty() || c->window() != window)
            continue;
        // Names for a screen reader.
        if (auto *surface = qobject_cast<DrawingSurface *>(c)) {
            const PictureWords *words = wordsFor(windowName, c->objectName());
            surface->setAccessibleName(words ? QString::fromUtf16(words->name) : QStringLiteral("Рисунок"));
            surface->setAccessibleDescription(words ? QString::fromUtf16(words->description)
                                                    : QStringLiteral("Рисунок окна «%1»").arg(windowWork(windowName)));
        } else if (qobject_cast<ClickableImage *>(c)) {
            const PictureWords *words = wordsFor(windowName, c->objectName());
            c->setAccessibleName(words ? QString::fromUtf16(words->name) : QStringLiteral("Картинка"));
            if (words)
                c->setAccessibleDescription(QString::fromUtf16(words->description));
        } else if (qobject_cast<QLineEdit *>(c) || qobject_cast<QPlainTextEdit *>(c) || qobject_cast<QScrollBar *>(c)) {
            if (c->accessibleName().isEmpty()) {
                QString name = labelOf(window, c);
                if (name.isEmpty())
                    name = qobject_cast<QScrollBar *>(c) ? QStringLiteral("Полоса прокрутки") : QStringLiteral("Поле ввода");
                c->setAccessibleName(name);
            }
        }
        // Focus: what a pupil works with, and nothing else.
        if (isWorkedWith(c)) {
            if (qobject_cast<QScrollBar *>(c)) {
                c->setFocusPolicy(Qt::StrongFocus);
                c->installEventFilter(new ScrollBarKeys(c));
            } else if (auto *box = qobject_cast<QPlainTextEdit *>(c)) {
                box->setTabChangesFocus(true);
            }
            else if (qobject_cast<ClickableLabel *>(c) || qobject_cast<ClickableImage *>(c)
                     || qobject_cast<DrawingSurface *>(c))
                c->setFocusPolicy(Qt::TabFocus);
            controls << c;
        }
    }
    // Reading order: rows from the top (a control whose top is within 12 pixels of a row's first
    // one joins that row), left to right within a row.
    std::stable_sort(controls.begin(), controls.end(),
                     [&](QWidget *a, QWidget *b) { return placeIn(window, a).y() < placeIn(window, b).y(); });
    QList<QWidget *> ordered;
    for (int start = 0; start < controls.size();) {
        const int top = placeIn(window, controls.at(start)).y();
        int end = start;
        while (end < controls.size() && placeIn(window, controls.at(end)).y() - top <= 12)
            ++end;
        QList<QWidget *> row = controls.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [&](QWidget *a, QWidget *b) { return placeIn(window, a).x() < placeIn(window, b).x(); });
        ordered << row;
        start = end;
    }
    controls = ordered;
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
    if (!controls.isEmpty())
        window->setProperty("firstInTabOrder", QVariant::fromValue(controls.first()));
}

} // namespace lucheved
