#include "version.h"

#include "lucheved_version.h"

namespace lucheved {

QString programVersion()
{
    return QStringLiteral(LUCHEVED_VERSION);
}

} // namespace lucheved
