// The public interface of the value layer: the value type and all its operations.
#pragma once

#include "platform/array/arithmetic.h"
#include "platform/array/display.h"
#include "platform/array/fields.h"
#include "platform/array/file_names.h"
#include "platform/array/indexing.h"
#include "platform/array/logic.h"
#include "platform/array/mxArray.h"
#include "platform/array/mxError.h"
#include "platform/array/mxText.h"
#include "platform/array/random.h"
#include "platform/array/text.h"
#include "platform/array/type_tests.h"
