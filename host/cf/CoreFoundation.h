// Everything of the platform's property values.
#pragma once

#include "host/cf/CFArray.h"
#include "host/cf/CFBase.h"
#include "host/cf/CFData.h"
#include "host/cf/CFDate.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFPropertyList.h"
#include "host/cf/CFString.h"
#include "host/cf/CFURL.h"
