// The public interface of the calling runtime.
#pragma once

#include "platform/array/array.h"
#include "platform/runtime/constants.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/frame.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/interrupt.h"
#include "platform/runtime/program.h"
#include "platform/runtime/value_functions.h"
