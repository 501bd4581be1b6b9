-- 16-bit wrap of n kept out: the figure is the loop, not the print.
local i, j, n = 0, 0, 0
while i < 1000 do
  j = 0
  while j < 10000 do
    n = n + 1
    j = j + 1
  end
  i = i + 1
end
n = (n + 32768) % 65536 - 32768
print(string.format("%d %d %d", i, j, n))
