// The tables of the policies and report-variables library.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace PLT {
inline const Table Record{"PLT", "Políticas y Formatos"};
inline const Text CODIGO{Record, "CODIGO", 8};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Text TIPO{Record, "TIPO", 20};                // "Politica" or "Documento".
inline const Text ARCHIVO{Record, "ARCHIVO", 5, At{221}};  // The file that it works on.
inline const Key PLTLLAVE{Record, Unique, {CODIGO}};
inline const Key PLTLLAVE1{Record, Duplicates, {DESCRIPCION}};
}  // namespace PLT

namespace VRF {  // The files that a report can read.
inline const Table Record{"VRF", "Archivos de Informes"};
inline const Text ARCHIVO{Record, "ARCHIVO", 6};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Key VRFLLAVE{Record, Unique, {ARCHIVO}};
}  // namespace VRF

namespace VRH {  // Their fields.
inline const Table Record{"VRH", "Campos de Informes"};
inline const Text ARCHIVO{Record, "ARCHIVO", 6};
inline const Text CAMPO{Record, "CAMPO", 160, At{11}};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Key VRHLLAVE2{Record, Unique, {ARCHIVO, CAMPO}};
inline const Relation File{Record, {ARCHIVO}, VRF::VRFLLAVE};
}  // namespace VRH

namespace PLX {  // The functions that a report can compute.
inline const Table Record{"PLX", "Funciones de Informes"};
inline const Text FUNCION{Record, "FUNCION", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Text ARCHIVO{Record, "ARCHIVO", 30, At{159}};  // Blank when it works on any file.
inline const Text EXPRESION{Record, "EXPRESION", 255, At{221}};
inline const Key PLXLLAVE{Record, Unique, {FUNCION}};
}  // namespace PLX

}  // namespace nomina
