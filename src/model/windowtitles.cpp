#include "windowtitles.h"

namespace lucheved {

namespace {

struct TitleRow {
    const char *form;
    const char16_t *work;
};

const TitleRow kTitles[] = {
    {"Form3", u""},
    {"Form1", u"Исследование"},
    {"Form2", u"Инструкция"},
    {"Form4", u"Задачи: волновая оптика"},
    {"Form5", u"Спектры"},
    {"Form6", u"Калькулятор"},
    {"Form7", u"Описание"},
    {"Form8", u"Тест: спектры"},
    {"Form9", u"Лабораторная работа №6"},
    {"Form10", u"Лабораторная работа №4"},
    {"Form11", u"О программе"},
    {"Form12", u"Радуга"},
    {"Form13", u"Задачи: квантовая физика"},
    {"Form14", u"Задачи: преломление света"},
    {"Journal", u"Журнал"}, // the teacher's view of the class journal
};

} // namespace

QString programDisplayName()
{
    return QStringLiteral("Лучевед");
}

QString windowWork(const QString &formName)
{
    for (const TitleRow &row : kTitles)
        if (formName == QLatin1String(row.form))
            return QString::fromUtf16(row.work);
    return QString();
}

QString windowTitleOf(const QString &formName)
{
    const QString work = windowWork(formName);
    return work.isEmpty() ? programDisplayName() : work + QStringLiteral(" — ") + programDisplayName();
}

} // namespace lucheved
