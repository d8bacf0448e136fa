// The tables of the security and audit library. A flag is on when it is 1.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace USR {
inline const Table Record{"USR", "Usuarios"};
inline const Text USUARIO{Record, "USUARIO", 34};
inline const Text GRUPO{Record, "GRUPO", 4};
inline const Text COMPANIA{Record, "COMPANIA", 20};
inline const Key USRLLAVE{Record, Unique, {USUARIO}};
}  // namespace USR

namespace DER {  // The row of the procedure "*" holds for those that have none of their own.
inline const Table Record{"DER", "Derechos"};
inline const Text APLICACION{Record, "APLICACION", 12};
inline const Text PROCESO{Record, "PROCESO", 40};
inline const Text GRUPO{Record, "GRUPO", 4};
inline const Byte ACCESO{Record, "ACCESO"};
inline const Byte A_ADI{Record, "A_ADI"};
inline const Byte A_MOD{Record, "A_MOD"};
inline const Byte A_BOR{Record, "A_BOR"};
inline const Byte A_VERONLY{Record, "A_VERONLY"};
inline const Key DERLLAVE{Record, Unique, {APLICACION, PROCESO, GRUPO}};
}  // namespace DER

namespace SPR {
inline const Table Record{"SPR", "Seguridad de Procedimientos"};
inline const Text APLICACION{Record, "APLICACION", 12};
inline const Text PROCESO{Record, "PROCESO", 40};
inline const Text SPRSEGC{Record, "SPRSEGC", 1};  // Its rows of SCC are in force.
inline const Key SPRLLAVE{Record, Unique, {APLICACION, PROCESO}};
}  // namespace SPR

namespace SCC {
inline const Table Record{"SCC", "Seguridad de Controles"};
inline const Text APLICACION{Record, "APLICACION", 12};
inline const Text PROCESO{Record, "PROCESO", 40};
inline const Text NOMBRECONTROL{Record, "NOMBRECONTROL", 40};
inline const Text GRUPO{Record, "GRUPO", 4};
inline const Text SCCNOEJEC{Record, "SCCNOEJEC", 1};  // "1" always, "2" while changing.
inline const Text SCCVER{Record, "SCCVER", 1};        // "D" disables instead of hiding.
inline const Key SCCLLAVE{Record, Unique, {APLICACION, PROCESO, NOMBRECONTROL, GRUPO}};
}  // namespace SCC

namespace SFL {
inline const Table Record{"SFL", "Seguridad de Tablas"};
inline const Text ARCHIVO{Record, "ARCHIVO", 40};
inline const Text SFLLOG{Record, "SFLLOG", 18};   // The audit tag; blank when not audited.
inline const Text SFLSEGC{Record, "SFLSEGC", 1};  // Its rows of SFC are in force,
inline const Text SFLSEGU{Record, "SFLSEGU", 1};  // those of the user's group, not the blank one's.
inline const Text SFLSEGT{Record, "SFLSEGT", 1};  // No form of the table opens.
inline const Key SFLLLAVE{Record, Unique, {ARCHIVO}};
}  // namespace SFL

namespace SFC {
inline const Table Record{"SFC", "Seguridad de Campos"};
inline const Text ARCHIVO{Record, "ARCHIVO", 40};
inline const Text NOMBRECAMPO{Record, "NOMBRECAMPO", 40};
inline const Text GRUPO{Record, "GRUPO", 4};
inline const Text SFCPROMPT{Record, "SFCPROMPT", 20};
inline const Text SFCNC{Record, "SFCNC", 1};  // Disabled.
inline const Text SFCNR{Record, "SFCNR", 1};  // Not required.
inline const Text SFCSR{Record, "SFCSR", 1};  // Required.
inline const Text SFCNV{Record, "SFCNV", 1};  // Hidden.
inline const Text SFCNM{Record, "SFCNM", 1};  // Disabled while changing.
inline const Key SFCLLAVE{Record, Unique, {ARCHIVO, NOMBRECAMPO, GRUPO}};
}  // namespace SFC

namespace AYU {
inline const Table Record{"AYU", "Documentos de Ayuda"};
inline const Text APLICACION{Record, "APLICACION", 12};
inline const Text DOCUMENTO{Record, "DOCUMENTO", 255};
inline const Text TEXTO{Record, "TEXTO", 8000};
inline const Key AYULLAVE{Record, Unique, {APLICACION, DOCUMENTO}};
}  // namespace AYU

namespace AUD {
inline const Table Record{"AUD", "Auditoría"};
inline const Identity NUMERO{Record, "NUMERO"};
inline const Text ETIQUETA{Record, "ETIQUETA", 18};
inline const Text ARCHIVO{Record, "ARCHIVO", 40};
inline const Byte ACCION{Record, "ACCION"};  // 9 before; after: 1 insert, 2 change, 3 delete.
inline const Text USUARIO{Record, "USUARIO", 34};
inline const DateField FECHA{Record, "FECHA"};
inline const Text HORA{Record, "HORA", 8};
inline const Binary IMAGEN{Record, "IMAGEN", 1500};
inline const Key AUDLLAVE{Record, Unique, {NUMERO}};
}  // namespace AUD

}  // namespace nomina
