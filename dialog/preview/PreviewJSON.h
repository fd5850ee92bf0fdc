// The preview's geometry as JSON, for scripts and tests: every sheet side's
// pages and marks (kind, rectangle in points from the side's top left
// corner, the option and choice that put it there) and the choices whose
// position is not known.
#pragma once

#include <nlohmann/json.hpp>

#include "dialog/preview/PreviewLayout.h"

nlohmann::ordered_json DescribePreview(const PreviewLayout& layout);
