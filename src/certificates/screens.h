// The screens of certificate and report definitions.
#pragma once
