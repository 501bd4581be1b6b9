-- 16-bit wrap of n kept out of the loop, as in count.lua.
local i, n, s = 0, 0, "counting"
for a = 0, 999 do
  for b = 0, 999 do
    n = n + string.len(s)
    if s == "counting" then n = n + 1 end
  end
end
n = (n + 32768) % 65536 - 32768
print(string.format("%d %d %d", 1000, 1000, n))
