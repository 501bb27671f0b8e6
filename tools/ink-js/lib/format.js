"use strict";
// How ink-play prints values: integers in decimal, floats as C's "%.7g", booleans true/false,
// strings as they are, lists in the runtime's string form, divert targets as "-> " + path.

// C's "%.7g" of a number.
function formatG7(x) {
  if (Number.isNaN(x)) return x < 0 ? "-nan" : "nan";
  if (!Number.isFinite(x)) return x < 0 ? "-inf" : "inf";
  if (x === 0) return Object.is(x, -0) ? "-0" : "0";
  const precision = 7;
  const exp = x.toExponential(precision - 1);           // "d.dddddde+X": rounding as printf does
  const exponent = parseInt(exp.slice(exp.indexOf("e") + 1), 10);
  if (exponent < -4 || exponent >= precision) {
    let mantissa = exp.slice(0, exp.indexOf("e"));
    if (mantissa.includes(".")) mantissa = mantissa.replace(/0+$/, "").replace(/\.$/, "");
    const sign = exponent < 0 ? "-" : "+";
    const digits = String(Math.abs(exponent)).padStart(2, "0");
    return mantissa + "e" + sign + digits;
  }
  let fixed = x.toFixed(precision - 1 - exponent);
  if (fixed.includes(".")) fixed = fixed.replace(/0+$/, "").replace(/\.$/, "");
  return fixed;
}

// `value` is an inkjs runtime Value (IntValue, FloatValue, ...) or null/undefined.
function formatInkValue(value) {
  if (value === null || value === undefined) return "null";
  const { ValueType } = require("inkjs/engine/Value");
  switch (value.valueType) {
    case ValueType.Int: return String(value.value);
    case ValueType.Float: return formatG7(value.value);
    case ValueType.Bool: return value.value ? "true" : "false";
    case ValueType.String: return value.value;
    case ValueType.List: return value.value.toString();
    case ValueType.DivertTarget: return "-> " + value.targetPath.componentsString;
    case ValueType.VariablePointer: return value.variableName;
    default: return String(value.valueObject);
  }
}

// For a plain JS value handed to an observer when its runtime Value is not at hand.
function formatPlainValue(v) {
  if (v === null || v === undefined) return "null";
  if (typeof v === "boolean") return v ? "true" : "false";
  if (typeof v === "number") return Number.isInteger(v) ? String(v) : formatG7(v);
  if (typeof v === "string") return v;
  if (v && typeof v.componentsString === "string") return "-> " + v.componentsString;
  return v.toString();
}

module.exports = { formatG7, formatInkValue, formatPlainValue };
