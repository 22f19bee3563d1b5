#include "AuxResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource system requires.
static void registerAll()
{
    Q_INIT_RESOURCE(libros);
    Q_INIT_RESOURCE(ayuda);
    Q_INIT_RESOURCE(acercade);
}

void initialiseAuxResources()
{
    static const bool registered = (registerAll(), true);
    Q_UNUSED(registered);
}
