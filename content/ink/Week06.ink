# Vote3060153 beno_w06_vote

// Week 6, 12-18 September 2021: Counting. The 3 a.m. message is answered first, then everyone
// else; discharge, the first dose at home, Mom's forwards, Ama's guilt, Dask's spreadsheet and
// Wemble's scale.
INCLUDE globals.ink

VAR Week = 6
VAR Threads = 0

-> week_w06

// No to-do list comes before this week.
=== function apply_week_start()
~ return

// ---- The week, one chat after another: the one who got the 3 a.m. message answers first (or the
// draft is found again), then the family's week at home, then everyone else, the council last.
// One flow keeps that order without waiting on conditions, which a reload would lose.
=== week_w06 ===
~ apply_week_start()
{
- HospitalText == 0:
    -> draft_w06 ->
- HospitalText == 1:
    -> tavo_w06 ->
- HospitalText == 2:
    -> wemble_w06 ->
- HospitalText == 3:
    -> rell_w06 ->
- HospitalText == 4:
    -> dask_w06 ->
- HospitalText == 5:
    -> mib_w06 ->
- HospitalText == 6:
    -> zorbo_w06 ->
}
-> family_w06 ->
{ HospitalText != 1:
    -> tavo_w06 ->
}
{ HospitalText != 2:
    -> wemble_w06 ->
}
{ HospitalText != 3:
    -> rell_w06 ->
}
{ HospitalText != 4:
    -> dask_w06 ->
}
{ HospitalText != 5:
    -> mib_w06 ->
}
{ HospitalText != 6:
    -> zorbo_w06 ->
}
-> council_w06 ->
~ thread_done(1)
-> END

// ---- Family: the answer if Mom got the message, discharge and the first dose
=== family_w06 ===
{ HospitalText == 7:
    I was in the chair next to you, silly #Text #40601001 #50601001 #2001008 #None #None #None #2002001
    I read it on my phone with you snoring 30 cm away. I answered you with my hand on your head, you didn't notice 🙏 #Text #40601002 #50601002 #2001008 #None #None #None #2002001
}
Home!! Pim is home!! Every buddy wash hands before touching the child 🙏🌹 #Text #40601004 #50601004 #2001008 #None #None #None #2002001
Discharge at 11:40. Six pages of papers. I read all six in the car park. #Text #40601024 #50601024 #2001009 #None #None #None #2002001
i made a chart for the fridge. times, numbers, pen. it's laminated. the school let me use the laminator #Text #40601025 #50601025 #2001011 #None #None #None #2002001
* beno this is the nicest thing anyone has ever laminated for me #Text #40601108 #50601108 #2001001 #None #None #None #2002001
    it's the only thing i've ever laminated. don't spread it around #Text #40601026 #50601026 #2001011 #None #None #None #2002001
* add a row for ama's soup #Text #40601109 #50601109 #2001001 #None #None #None #2002001
    row 6: ama's soup. time: whenever ama says. i'm not arguing with ama on a chart #Text #40601027 #50601027 #2001011 #None #None #None #2002001
- The pens are in the fridge door. Not next to the fish sauce. Received. #Text #40601005 #50601005 #2001009 #None #None #None #2002001
Dinner time. The nurse said count first, then the pen, then eat. #Text #40601006 #50601006 #2001008 #None #None #None #2002001
You want Mom to hold the pen like at the hospital? #Text #40601007 #50601007 #2001008 #None #None #None #2002001
* i'll do it. pinch, click, count to ten #Text #40601101 #50601101 #2001001 #None #None #None #2002001
    ~ Achievement_SteadyHands = true
    ... #Text #40601008 #50601008 #2001011 #None #None #None #2002001
    pim did it. nobody breathed for ten seconds. ama counted in hokkien #Text #40601009 #50601009 #2001011 #None #None #None #2002001
* hold it with me. one more time #Text #40601102 #50601102 #2001001 #None #None #None #2002001
    One more time. My hand under your hand. Next time your hand only 🙏 #Text #40601010 #50601010 #2001008 #None #None #None #2002001
    Ama counted to ten in Hokkien anyway. For both hands. #Text #40601028 #50601028 #2001010 #None #None #None #2002001
- Aunty Chen says bitter melon cures diabetes!! forwarded from Healthy Life Group 🙏🌹 #Text #40601011 #50601011 #2001008 #None #None #None #2002001
mom no #Text #40601012 #50601012 #2001011 #None #None #None #2002001
page 4 of the leaflet. nothing cures it. insulin treats it #Text #40601013 #50601013 #2001011 #None #None #None #2002001
* i'll eat bitter melon when it cures being seventeen #Text #40601103 #50601103 #2001001 #None #None #None #2002001
    bruh #Text #40601014 #50601014 #2001011 #None #None #None #2002001
* mom, forward me the dietitian instead. she's in the group too #Text #40601104 #50601104 #2001001 #None #None #None #2002001
    Ok I will forward the dietitian. She is not in a group she is in a hospital, silly 🙏 #Text #40601015 #50601015 #2001008 #None #None #None #2002001
- I moved the fish sauce to the bottom shelf. The pens have the door now. #Text #40601029 #50601029 #2001009 #None #None #None #2002001
Ama didn't cook sweet soup this week. The pot is still in the cupboard. #Text #40601016 #50601016 #2001010 #None #None #None #2002001
Ama keeps thinking. Every summer. Extra sugar. #Text #40601017 #50601017 #2001010 #None #None #None #2002001
* Ama. nobody caused this. not you, not the syrup #Text #40601105 #50601105 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    ... #Text #40601018 #50601018 #2001010 #None #None #None #2002001
    Then tomorrow Ama takes the pot out. You count, Ama cooks. #Text #40601019 #50601019 #2001010 #None #None #None #2002001
* ama if sugar did this, the whole of Tainan would be in ward 7b #Text #40601106 #50601106 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Hah. The whole of Tainan and the temple. #Text #40601020 #50601020 #2001010 #None #None #None #2002001
    You have your grandfather's mouth. #Text #40601021 #50601021 #2001010 #None #None #None #2002001
* Say nothing #OptionHidden #40601107 #50601107 #2001001 #None #None #None #2002001
    Ama will ask the doctor herself. On Thursday. With Beno. #Text #40601022 #50601022 #2001010 #None #None #None #2002001
- Sleep early. The pens don't go anywhere. #Text #40601023 #50601023 #2001009 #None #None #None #2002001
->->

// ---- The 3 a.m. message was written and deleted: it waits in Pim's notes.
=== draft_w06 ===
the draft #Text #40609001 #50609001 #2001001 #None #None #None #2001001
(not sent) #Text #40609002 #50609002 #2001001 #None #None #None #2001001
i read it again in my own bed. same words. they look smaller at home #Text #40609005 #50609005 #2001001 #None #None #None #2001001
* Keep it #OptionHidden #40609101 #50609101 #2001001 #None #None #None #2001001
    still here. i'm still scared. less #Text #40609003 #50609003 #2001001 #None #None #None #2001001
* Delete it for real #OptionHidden #40609102 #50609102 #2001001 #None #None #None #2001001
    deleted. it still happened #Text #40609004 #50609004 #2001001 #None #None #None #2001001
- ->->

// ---- Tavo: outside the ward at seven with the headphones, or an apology
=== tavo_w06 ===
{ HospitalText == 1:
    i'm outside ward 7b #Text #40602001 #50602001 #2001002 #None #None #None #2001002
    it's 6:58. i was early. i want that on the record #Text #40602002 #50602002 #2001002 #None #None #None #2001002
    they won't let me in till 10 so i'm giving these to the nurse #Text #40602003 #50602003 #2001002 #None #None #None #2001002
    the headphones with the gold tape. there's one song on them #Text #40602004 #50602004 #2001002 #None #None #None #2001002
    i wrote it on the stairs. it's called 7b #Text #40602005 #50602005 #2001002 #None #None #None #2001002
    ~ TavoToken_Headphone = true
- else:
    pim~ #Text #40602007 #50602007 #2001002 #None #None #None #2001002
    i heard. i'm sorry i didn't come #Text #40602008 #50602008 #2001002 #None #None #None #2001002
    hospitals and me #Text #40602009 #50602009 #2001002 #None #None #None #2001002
    that's not an excuse. it's just the reason #Text #40602010 #50602010 #2001002 #None #None #None #2001002
}
* { HospitalText == 1 } tavo. you came #Text #40602101 #50602101 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    i came #Text #40602011 #50602011 #2001002 #None #None #None #2001002
    i'm bad at a lot of things. i'm going to be good at this one #Text #40602012 #50602012 #2001002 #None #None #None #2001002
* { HospitalText == 1 } you wrote a whole song on hospital stairs? #Text #40602102 #50602102 #2001001 #None #None #None #2001002
    the acoustics are amazing. a cleaner clapped #Text #40602013 #50602013 #2001002 #None #None #None #2001002
* { HospitalText != 1 } it's ok #Text #40602103 #50602103 #2001001 #None #None #None #2001002
    ok #Text #40602014 #50602014 #2001002 #None #None #None #2001002
    i'll be better at ok #Text #40602015 #50602015 #2001002 #None #None #None #2001002
* { HospitalText != 1 } it isn't ok. but i get it #Text #40602104 #50602104 #2001001 #None #None #None #2001002
    yeah #Text #40602016 #50602016 #2001002 #None #None #None #2001002
    thank you for saying the true one #Text #40602017 #50602017 #2001002 #None #None #None #2001002
- the poster's at the printer. 200 copies. your name's small at the bottom. i made it bigger #Text #40602018 #50602018 #2001002 #None #None #None #2001002
can i ask something dumb. does the pen hurt #Text #40602019 #50602019 #2001002 #None #None #None #2001002
* like a mosquito with a job #Text #40602105 #50602105 #2001001 #None #None #None #2001002
    ok. i can handle mosquitoes #Text #40602020 #50602020 #2001002 #None #None #None #2001002
    i'm going to be less scared of hospitals. one mosquito at a time #Text #40602021 #50602021 #2001002 #None #None #None #2001002
* a bit. less every day #Text #40602106 #50602106 #2001001 #None #None #None #2001002
    less every day #Text #40602022 #50602022 #2001002 #None #None #None #2001002
    that's a chorus. sorry. it just is~ #Text #40602023 #50602023 #2001002 #None #None #None #2001002
- ->->

// ---- Wemble: congee in the lobby, and a scale
=== wemble_w06 ===
{ HospitalText == 2:
    I'M IN THE LOBBY WITH CONGEE #Text #40603001 #50603001 #2001003 #None #None #None #2001003
    IT'S 3:40 AM. THE GUARD SAYS NO. I SAID IT'S PLAIN. HE SAID STILL NO. HE IS EATING SOME NOW #Text #40603002 #50603002 #2001003 #None #None #None #2001003
    YOU SAID HUNGRY AND SCARED. I CAN DO ONE OF THOSE #Text #40603003 #50603003 #2001003 #None #None #None #2001003
- else:
    WELCOME HOME. I BROUGHT NOTHING BECAUSE I AM LEARNING #Text #40603005 #50603005 #2001003 #None #None #None #2001003
}
{ Told_Hunger:
    IN AUGUST YOU TOLD ME YOU WERE HUNGRY ALL THE TIME. I SAID GOOD, MORE SHRIMP #Text #40603015 #50603015 #2001003 #None #None #None #2001003
    I AM NEVER SAYING "GOOD, MORE SHRIMP" AGAIN WITHOUT ASKING WHY. I WROTE IT ON THE FRYER #Text #40603016 #50603016 #2001003 #None #None #None #2001003
}
OK LISTEN #Text #40603006 #50603006 #2001003 #None #None #None #2001003
I BOUGHT A KITCHEN SCALE. I WEIGHED THE RICE. 150 G. I AM A SCIENTIST NOW #Text #40603007 #50603007 #2001003 #None #None #None #2001003
the scale with the rice on it #Image #40603008 #0 #2001003 #KitchenScale #None #None #2001003
* the scientist of shrimp #Text #40603101 #50603101 #2001001 #None #None #None #2001003
    SHRIMP IS MOSTLY PROTEIN. I LOOKED IT UP. I READ A WHOLE PAGE 💯 #Text #40603009 #50603009 #2001003 #None #None #None #2001003
* wemble. you didn't have to #Text #40603102 #50603102 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    I KNOW. THAT'S WHY IT COUNTS #Text #40603010 #50603010 #2001003 #None #None #None #2001003
- WHAT DOES 150 G EVEN MEAN. TELL ME AND I WILL PAINT IT ON THE HALL WALL #Text #40603012 #50603012 #2001003 #None #None #None #2001003
* it means i count it, then the pen, then i eat. that's all #Text #40603103 #50603103 #2001001 #None #None #None #2001003
    COUNT. PEN. EAT. THREE WORDS. I CAN DO THREE WORDS 💯 #Text #40603013 #50603013 #2001003 #None #None #None #2001003
* it means one bowl, wemble. not a bucket #Text #40603104 #50603104 #2001001 #None #None #None #2001003
    THE BUCKET WAS FOR SHARING. MOSTLY. I WILL BUY BOWLS #Text #40603014 #50603014 #2001003 #None #None #None #2001003
- POSTING MY NEW BEST FRIEND #Text #40603011 #50603011 #2001003 #None #None #None #2001003
->->

// ---- Rell: the answer from the night shift, and the session with the educator
=== rell_w06 ===
{ HospitalText == 3:
    I'm on shift. I'm coming up on my break at 03:30. #Text #40604001 #50604001 #2001004 #None #None #None #2001004
    You said no full stop needed. I can't. But I read it the way you meant it. #Text #40604002 #50604002 #2001004 #None #None #None #2001004
    You were asleep by 03:40. I stayed the rest of my break. I owe Hsu a Saturday now. #Text #40604011 #50604011 #2001004 #None #None #None #2001004
- else:
    You're home. Good. #Text #40604004 #50604004 #2001004 #None #None #None #2001004
}
{ Told_Tired:
    In August you told the council you were tired a lot. I said come by the pharmacy. Once. #Text #40604014 #50604014 #2001004 #None #None #None #2001004
    I should have said it every day. I'm saying the next things every day instead. #Text #40604015 #50604015 #2001004 #None #None #None #2001004
}
The diabetes educator at the hospital runs a session on Thursday. Meter, pens, lows, sick days. #Text #40604005 #50604005 #2001004 #None #None #None #2001004
I can sit in with you. Two people remember twice as much. #Text #40604006 #50604006 #2001004 #None #None #None #2001004
* yes. come with me #Text #40604101 #50604101 #2001001 #None #None #None #2001004
    ~ RellSession = true
    ~ Aff_Rell += 1
    Thursday, 14:00. I'll bring a notebook. You bring questions. #Text #40604007 #50604007 #2001004 #None #None #None #2001004
    I already have eleven. Beno sent me his. #Text #40604012 #50604012 #2001004 #None #None #None #2001004
* i'm fine. i read the leaflets #Text #40604102 #50604102 #2001001 #None #None #None #2001004
    Beno read the leaflets. #Text #40604008 #50604008 #2001004 #None #None #None #2001004
    The offer stays open. It doesn't have opening hours. #Text #40604009 #50604009 #2001004 #None #None #None #2001004
- I asked the owner to stock juice boxes in the machine. For lows. He said he'd think about it. #Text #40604010 #50604010 #2001004 #None #None #None #2001004
And the bus board. Blurry eyes can come from high sugar. They should settle as your numbers do. Tell me when the prices on the machine are sharp again. #Text #40604013 #50604013 #2001004 #None #None #None #2001004
->->

// ---- Dask: 09:58, and the spreadsheet
=== dask_w06 ===
{ HospitalText == 4:
    Visiting hours begin 10:00. I will be there at 09:58. #Text #40605001 #50605001 #2001005 #None #None #None #2001005
    The last item is noted. It is the most important item on the list. I am moving it to 1. #Text #40605002 #50605002 #2001005 #None #None #None #2001005
    I arrived at 09:56. The nurse made me wait until 10:00. We are on first-name terms now. #Text #40605010 #50605010 #2001005 #None #None #None #2001005
- else:
    Dear Pim, welcome home. I have been productive in your absence. #Text #40605004 #50605004 #2001005 #None #None #None #2001005
}
{ Told_Thirst:
    A correction to my records. In August you told me you were always thirsty. I wrote "order a larger jug". #Text #40605014 #50605014 #2001005 #None #None #None #2001005
    I have struck it out. The correct action was "ask". I will ask from now on. #Text #40605015 #50605015 #2001005 #None #None #None #2001005
}
I have built a spreadsheet: Tainan foods, with carbohydrates per portion. 214 rows so far. Douhua is row 1. #Text #40605005 #50605005 #2001005 #None #None #None #2001005
Sources are in column H. Rell checked column H. #Text #40605006 #50605006 #2001005 #None #None #None #2001005
* is there a row for 2am blue drink #Text #40605101 #50605101 #2001001 #None #None #None #2001005
    Row 188. Highlighted in blue, for lows only. #Text #40605007 #50605007 #2001005 #None #None #None #2001005
* dask this must have taken you all weekend #Text #40605102 #50605102 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Two weekends. I told my father I was auditing. It was not untrue. 💙 #Text #40605008 #50605008 #2001005 #None #None #None #2001005
- Column I is new: "Tastes like". I cannot fill it in alone. It needs a second auditor. #Text #40605011 #50605011 #2001005 #None #None #None #2001005
* i'll be your second auditor. douhua first #Text #40605103 #50605103 #2001001 #None #None #None #2001005
    Row 1 it is. Column I: pending your review. #Text #40605012 #50605012 #2001005 #None #None #None #2001005
* column I for douhua: home #Text #40605104 #50605104 #2001001 #None #None #None #2001005
    I have entered "home". It does not sort well. I am keeping it. #Text #40605013 #50605013 #2001005 #None #None #None #2001005
- I am also posting it. Other people may need it. #Text #40605009 #50605009 #2001005 #None #None #None #2001005
->->

// ---- Mib: awake at 3 a.m., or the latte with grams on the cup
=== mib_w06 ===
{ HospitalText == 5:
    i'm up!! i'm always up, the oven timer is my alarm~ #Text #40606001 #50606001 #2001006 #None #None #None #2001006
    the café: the cat from next door sleeps in the window seat now. the milk guy is in love with the flower lady. the cup i made on monday leaks 🥺 #Text #40606002 #50606002 #2001006 #None #None #None #2001006
    ok you're asleep now. good. i'll keep telling you anyway #Text #40606003 #50606003 #2001006 #None #None #None #2001006
- else:
    Pim!! you're home!! 🥺 #Text #40606005 #50606005 #2001006 #None #None #None #2001006
}
your latte is still in the fridge with its little flag. i wrote the grams on the cup like i promised~ #Text #40606006 #50606006 #2001006 #None #None #None #2001006
* come by and i'll count it at the corner table #Text #40606101 #50606101 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    the corner table is waiting!! it missed you more than the regulars did #Text #40606007 #50606007 #2001006 #None #None #None #2001006
* mib it's been in the fridge for ten days #Text #40606102 #50606102 #2001001 #None #None #None #2001006
    ok yes that one is a science project now. i'll make you a fresh one ✨ #Text #40606008 #50606008 #2001006 #None #None #None #2001006
- pottery on monday: i made a cup for the corner table. it leans left. so do you when you're tired~ #Text #40606009 #50606009 #2001006 #None #None #None #2001006
* we'll lean together #Text #40606103 #50606103 #2001001 #None #None #None #2001006
    leaning club!! first meeting at the corner table, bring nothing but yourself #Text #40606010 #50606010 #2001006 #None #None #None #2001006
* does it leak #Text #40606104 #50606104 #2001001 #None #None #None #2001006
    only if you fill it. so don't fill it haha. the next one won't, i promise #Text #40606011 #50606011 #2001006 #None #None #None #2001006
- ->->

// ---- Zorbo: in the car, or at the door
=== zorbo_w06 ===
{ HospitalText == 6:
    bro. i'm in the car #Text #40607001 #50607001 #2001007 #None #None #None #2001007
    it's 3:20. my mom is driving. she's in her nurse shoes. she hasn't worn those in 4 years #Text #40607002 #50607002 #2001007 #None #None #None #2001007
    we're just going to sit in the car park. so you know we're there #Text #40607003 #50607003 #2001007 #None #None #None #2001007
- else:
    i'm at your door. i brought the good snacks. i read the backs first. i'm a label reader now. ugh #Text #40607005 #50607005 #2001007 #None #None #None #2001007
}
* you read a label? for me? #Text #40607101 #50607101 #2001001 #None #None #None #2001007
    don't make it a thing. it's a thing #Text #40607006 #50607006 #2001007 #None #None #None #2001007
* bring the capybara over too #Text #40607102 #50607102 #2001001 #None #None #None #2001007
    { ZorboToken_Capybara:
        the capybara lives with you now. that was the deal #Text #40607007 #50607007 #2001007 #None #None #None #2001007
    - else:
        the big one? it doesn't do visits. when it leaves machine 3 it's for good. not yet #Text #40607008 #50607008 #2001007 #None #None #None #2001007
    }
- real exam is in october. i'm studying at your place. your house has better snacks now #Text #40607009 #50607009 #2001007 #None #None #None #2001007
also my mom wanted to be in a group for your numbers. i said no. she made one anyway. it's called Pim Watch. it's her and your mom #Text #40607010 #50607010 #2001007 #None #None #None #2001007
* add me to pim watch #Text #40607103 #50607103 #2001001 #None #None #None #2001007
    you can't be in pim watch. that's the one rule of pim watch #Text #40607011 #50607011 #2001007 #None #None #None #2001007
* tell them i'm fine #Text #40607104 #50607104 #2001001 #None #None #None #2001007
    they know you're fine. they're watching you be fine. it's their hobby now #Text #40607012 #50607012 #2001007 #None #None #None #2001007
- ->->

// ---- Snack Council: welcome back
=== council_w06 ===
the council welcomes back its most hydrated member #Text #40608002 #50608002 #2001007 #None #None #None #2002002
WELCOME BACK. I HAVE A SCALE NOW #Text #40608003 #50608003 #2001003 #None #None #None #2002002
We know. Everyone knows. #Text #40608004 #50608004 #2001004 #None #None #None #2002002
* i'm back. i'm a cyborg. i beep #Text #40608101 #50608101 #2001001 #None #None #None #2002002
    the beep is the sensor? or the meter? #Text #40608005 #50608005 #2001007 #None #None #None #2002002
    The meter. The sensor doesn't beep. The phone does. #Text #40608006 #50608006 #2001004 #None #None #None #2002002
* can we have one normal dinner. normal. counted, but normal #Text #40608102 #50608102 #2001001 #None #None #None #2002002
    SATURDAY. NORMAL. I WILL WEIGH IT QUIETLY #Text #40608007 #50608007 #2001003 #None #None #None #2002002
- ALSO THE BLUE DRINK. IS IT ALLOWED NOW OR IS IT BANNED #Text #40608009 #50608009 #2001003 #None #None #None #2002002
For lows it's allowed. It's the fastest sugar in the lane. #Text #40608010 #50608010 #2001004 #None #None #None #2002002
the blue drink got a job. proud of it #Text #40608011 #50608011 #2001007 #None #None #None #2002002
vending machine ranking update: the blue one stays number 1. for emotional reasons #Text #40608008 #50608008 #2001007 #None #None #None #2002002
->->

// ---- Side flow of the newsfeed: Moonwell's poll (Beno has no thread this week)
=== beno_w06_vote ===
you voted both. same. i fainted at my flu shot in 2nd grade. you're braver than me now, don't tell anyone #Text #40691001 #50691001 #2001011 #None #None #None #2001011
-> END
