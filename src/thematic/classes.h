#pragma once
// How a kartogram divides its values into classes.
#include <vector>

enum class ClassMethod { NaturalBreaks, Quantiles, EqualIntervals };

// Upper bounds of the classes but the last, strictly ascending, each one of the values or (for
// equal intervals) a step: class 1 holds values <= b[0], class i values in (b[i-2], b[i-1]],
// the last class the rest. Values that are equal always share a class.
//
// Non-finite values are left out; `classes` below 1 counts as 1, and above MaxClasses as
// MaxClasses. Natural breaks: the partition of the sorted values into at most `classes`
// consecutive groups with the smallest sum of squared deviations from the group means, the
// smaller bounds where partitions tie (sums that agree to TieTolerance of the whole list's sum
// count as tied). Quantiles: bound i is the value of rank ceil(i * n / classes), a bound equal to
// the one before or to the largest value dropped. Equal intervals: the steps
// min + (max - min) * i / classes, a class possibly empty; all values equal give no bound.
std::vector<double> ClassBreaks(std::vector<double> values, int classes, ClassMethod method);

// A legend of more rows says nothing, and the work and memory of a call stay bounded whatever
// the caller passes.
inline constexpr int MaxClasses = 1000;

// Two partitions whose sums of squared deviations differ by less than this share of the sum of
// the whole list tie: rounding in the sums must not decide between partitions that are equally
// good.
inline constexpr double TieTolerance = 1e-9;

// The class of a value under `bounds` (as ClassBreaks gives them), counted from 0: 0 for values
// <= bounds[0], bounds.size() for values above the last bound. -1 for NaN, which has no class.
int ClassOf(const std::vector<double>& bounds, double value);
