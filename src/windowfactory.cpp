// Which class each of the fourteen windows is. One line per window.

#include "shell/infowindows.h"
#include "labs/calculatorwindow.h"
#include "labs/refractionlabwindow.h"
#include "labs/wavelengthlabwindow.h"
#include "shell/menuwindow.h"
#include "problems/picturetestwindow.h"
#include "problems/problemsetwindow.h"
#include "rainbow/rainbowwindow.h"
#include "research/researchwindow.h"
#include "spectra/spectrawindow.h"
#include "shell/windowregistry.h"

namespace lucheved {

QWidget *createWindow(const QString &name)
{
    if (name == QLatin1String("Form1"))
        return new ResearchWindow;
    if (name == QLatin1String("Form2"))
        return new InstructionWindow;
    if (name == QLatin1String("Form3"))
        return new MenuWindow;
    if (name == QLatin1String("Form4"))
        return new ProblemSetWindow(name);
    if (name == QLatin1String("Form5"))
        return new SpectraWindow;
    if (name == QLatin1String("Form6"))
        return new CalculatorWindow;
    if (name == QLatin1String("Form7"))
        return new DescriptionWindow;
    if (name == QLatin1String("Form8"))
        return new PictureTestWindow;
    if (name == QLatin1String("Form9"))
        return new WavelengthLabWindow;
    if (name == QLatin1String("Form10"))
        return new RefractionLabWindow;
    if (name == QLatin1String("Form11"))
        return new AboutWindow;
    if (name == QLatin1String("Form12"))
        return new RainbowWindow;
    if (name == QLatin1String("Form13"))
        return new ProblemSetWindow(name);
    if (name == QLatin1String("Form14"))
        return new ProblemSetWindow(name);
    return nullptr;
}

} // namespace lucheved
