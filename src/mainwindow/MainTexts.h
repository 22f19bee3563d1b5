/*
 * Holds the main window's fixed texts as inline QString constants, so every file that includes
 * this header shares one object per name. Callers show them as they stand, apart from the
 * placeholder in the size message.
 */
#pragma once

#include <QString>

// The main window's fixed captions and messages. Trailing spaces are part of the texts.
namespace MainTexts {

inline const QString kApplicationTitle = QStringLiteral("Zelvor.  v.3.1");
inline const QString kVersionText = QStringLiteral("v. 3.1");
inline const QString kCaption = QStringLiteral(" Zelvor.");

inline const QString kCreatedCaption = QStringLiteral("Zelvor   Error.");

inline const QString kDataFileError = QStringLiteral("Error en el Fichero de Datos. Revise Directorio. ");
inline const QString kDataFileCreated = QStringLiteral("El Fichero * Biblia.Toh * se creara Vacío ( Sin Datos ).");
inline const QString kErrorPanel = QStringLiteral("Error en el Fichero de Datos.");
inline const QString kEmptyPanel = QStringLiteral("Fichero * Biblia.Toh * Vacio.");
inline const QString kUnreadable = QStringLiteral("No se puede leer ni crear el fichero de datos: ");
// The %1 takes the limit in MiB through QString::arg; shown without it, the placeholder stays in
// the text.
inline const QString kDataFileTooLarge =
    QStringLiteral("El Fichero * Biblia.Toh * tiene más de %1 MiB: no se carga. Revise Directorio. ");

inline const QString kFormTooShort = QStringLiteral("Caracteres NO Permitidos en la Búsqueda ");
inline const QString kOutOfMemory =
    QStringLiteral("No hay memoria suficiente para terminar la operación. Todo queda como estaba.");
inline const QString kCommandOutOfMemory = QStringLiteral("No hay memoria suficiente para terminar la operación.");
// The 5.000 is written into the text and is not taken from any constant here.
inline const QString kCapped = QStringLiteral("Se Aborta el Proceso ... más de 5.000 Coincidencias.  ");
// This text and the next one differ only in their trailing spaces.
inline const QString kTooLongTyped = QStringLiteral("No se permiten más de 20 Caracteres   ");
inline const QString kTooLongLeaving = QStringLiteral("No se permiten más de 20 Caracteres");
inline const QString kYearOutOfRange = QStringLiteral("El Año tiene que ser superior al 0001 / inferior al 9999  ");

} // namespace MainTexts
