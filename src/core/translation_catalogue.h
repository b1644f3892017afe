#pragma once
// The catalogues generated at build time from translations/*.ts (cmake/ts_catalogue.py).

#include <span>

#include "core/translation.h"

namespace pict {

struct CatalogueEntry {
  const char* context;
  const char* source;
  const char* translation;
};

// The language's finished translations ordered by context, then source, byte by byte; empty
// for English.
std::span<const CatalogueEntry> CatalogueOf(Language language);

}  // namespace pict
